#pragma once

#include <cstddef>

namespace nightlatch {

/// Readies the process's heap for this many bytes of images, none of which count until used.
///
/// By default each large image gets fresh memory, one small page at a time, and on a virtual
/// machine that takes twice as long as decoding it. So the heap is told to keep what is freed,
/// and to grow in huge pages. Both are hints: nothing fails where they are ignored.
void prepareHeapForImages(std::size_t bytes);

}  // namespace nightlatch
