// Under the leak checker, libraries that are loaded at run time (the graphics drivers) stay loaded until
// the process ends, so that what they keep is traced to them and matched by the suppression list rather
// than reported from an unknown module.
#ifdef STAGOR_SANITIZED
extern "C" int dlclose(void*) { return 0; }
#endif
