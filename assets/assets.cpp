// The pictures of this library are Qt resources; this file only gives the library a body.
namespace assets {
int linked = 0;
}
