// The resource library needs one translation unit of its own; the resources themselves are
// compiled into object files that every linking target pulls in.
namespace dravik::resources {
int anchor()
{
  return 0;
}
}  // namespace dravik::resources
