// AddressSanitizer's defaults for every test executable: an allocation that
// cannot be had returns null, as the C library's does, so that the tests of
// out-of-memory paths see what users see instead of the sanitizer's abort.
extern "C" const char* __asan_default_options() { return "allocator_may_return_null=1"; }
