// The address sanitizer's settings in the builds that carry it (the check preset and the fuzzers); other builds never
// call this.
//
// Its leak check scans every thread's dynamic thread-local blocks, which it learns of by watching __tls_get_addr.
// With the libraries that the game loads (the GL driver, sound, networking) it now and then records such a block with
// a wrong start and a huge size, and the check then crashes reading it. Unwatched, those blocks are still scanned: the
// thread's table of them lies in its static block, which the check reads, and each block is an allocation that the
// table points to.
extern "C" const char* __asan_default_options() {  // NOLINT(bugprone-reserved-identifier): the sanitizer's own name
  return "intercept_tls_get_addr=0";
}
