// Placeholder, filled in by the work on this file.
#ifndef COMMON_PURSUIT_SEPARABLESELECTION_H
#define COMMON_PURSUIT_SEPARABLESELECTION_H
#endif
