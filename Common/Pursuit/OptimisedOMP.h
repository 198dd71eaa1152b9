// Placeholder, filled in by the work on this file.
#ifndef COMMON_PURSUIT_OPTIMISEDOMP_H
#define COMMON_PURSUIT_OPTIMISEDOMP_H
#endif
