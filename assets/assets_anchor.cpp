// Keeps the picture resources' object library non-empty.
namespace tq_assets {
int anchor = 0;
}
