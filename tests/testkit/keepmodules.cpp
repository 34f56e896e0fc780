// Linked into the program and its tests in sanitizer builds only. Shared objects loaded at run
// time (the OpenGL driver above all) stay mapped until the end: LeakSanitizer reads memory at
// exit, and once a module is unloaded the blocks still held by its globals look leaked and
// their stacks name no module.
extern "C" int dlclose(void*)
{
  return 0;
}
