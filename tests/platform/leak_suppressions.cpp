// The leak check of the sanitizer builds is for KUPLO's own memory.
// fontconfig 2.14 loses a few hundred bytes, once, while it parses its
// configuration files (the PDF pages' font lookup); that is not ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
