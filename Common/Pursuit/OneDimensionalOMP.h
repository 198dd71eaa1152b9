// Placeholder, filled in by the work on this file.
#ifndef COMMON_PURSUIT_ONEDIMENSIONALOMP_H
#define COMMON_PURSUIT_ONEDIMENSIONALOMP_H
#endif
