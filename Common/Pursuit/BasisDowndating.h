// Placeholder, filled in by the work on this file.
#ifndef COMMON_PURSUIT_BASISDOWNDATING_H
#define COMMON_PURSUIT_BASISDOWNDATING_H
#endif
