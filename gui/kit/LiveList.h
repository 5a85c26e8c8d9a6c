// The objects of one kind that are alive now (GUI thread), for finding them again from anywhere.
// The list is never destroyed, so an object that outlives the static destructors still finds
// it. It lies in storage of the module itself and gives its memory back when it empties: a
// module unloaded with none alive leaves nothing of it in the heap.
#pragma once

#include <algorithm>
#include <new>
#include <vector>

namespace Corvelind
{
template <typename T>
struct LiveList
{
  static std::vector<T*>& items()
  {
    alignas(std::vector<T*>) static unsigned char storage[sizeof(std::vector<T*>)];
    static std::vector<T*>* list = new (storage) std::vector<T*>;
    return *list;
  }

  static void add(T* item) { items().push_back(item); }

  static void remove(T* item)
  {
    std::vector<T*>& live = items();
    live.erase(std::remove(live.begin(), live.end(), item), live.end());
    if (live.empty())
      std::vector<T*>().swap(live);
  }
};
}  // namespace Corvelind
