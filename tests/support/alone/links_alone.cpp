// A program that links every object of one engine module and nothing but what the module's target
// declares: built once per module, it fails to link when a module uses another it does not name.
int main() { return 0; }
