// libFuzzer target: one file image, read as JPEG or as TIFF and turned into
// a report, as the driver would.
#include <sanitizer/allocator_interface.h>
#include <unistd.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "app/e_main.h"
#include "core/e_options.h"
#include "reader/e_imageinfo.h"
#include "reader/e_imgdata.h"

namespace {
// The heap one input may hold at its peak. A file of the Release build reads
// within 100 MB; an input past this limit is reported as a failure with its
// unit saved, however much memory the worker as a whole holds (its corpus,
// the sanitizers' quarantine of freed blocks), which -rss_limit_mb measures.
constexpr int64_t kInputHeapLimit = int64_t{256} << 20;

// The live heap, counted from the first allocation the hooks see (blocks made
// before them are freed as negative amounts: only differences count).
std::atomic<int64_t> gLive{0};
std::atomic<int64_t> gPeak{0};

void OnMalloc(const volatile void*, size_t aSize) {
  const int64_t live = gLive.fetch_add(static_cast<int64_t>(aSize), std::memory_order_relaxed) +
                       static_cast<int64_t>(aSize);
  int64_t peak = gPeak.load(std::memory_order_relaxed);
  while (live > peak && !gPeak.compare_exchange_weak(peak, live, std::memory_order_relaxed)) {
  }
}

void OnFree(const volatile void* aBlock) {
  const void* block = const_cast<const void*>(aBlock);
  gLive.fetch_sub(static_cast<int64_t>(__sanitizer_get_allocated_size(block)),
                  std::memory_order_relaxed);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  static TFormMain* form = [] {
    // No trace file: a folder that does not exist makes every trace line a no-op.
    setenv("QUARZLENS_HOME", "/nonexistent/quarzlens-fuzz", 1);
    auto* f = new TFormMain();
    ImgData = new tImgData();
    __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree);
    return f;
  }();
  const int64_t before = gLive.load(std::memory_order_relaxed);
  gPeak.store(before, std::memory_order_relaxed);
  const std::string_view file(reinterpret_cast<const char*>(aData), aSize);
  ImgData->Clear();
  if (aSize >= 2 && (file.substr(0, 2) == "II" || file.substr(0, 2) == "MM"))
    ImgData->ReadTiff(file);
  else
    ImgData->ReadJpegSections(file);
  form->MemoReport.Lines.Clear();
  form->ReportImage(false);  // decodes every stored segment as the report does
  // The in-place edits, as --comment and the copy make them: their rule reads
  // the whole structure of the bytes.
  if (tImageInfo* exif = ImgData->ExifObj.get()) {
    exif->SetUserComment("fuzz");
    exif->ShiftDates(-1, 1, 10, 10);
    exif->PatchDimensions(1, 1);
  }
  const int64_t used = gPeak.load(std::memory_order_relaxed) - before;
  if (used > kInputHeapLimit) {
    std::fprintf(stderr, "==%d==ERROR: one input held %lld MB of heap at its peak (limit %lld MB)\n",
                 static_cast<int>(getpid()), static_cast<long long>(used >> 20),
                 static_cast<long long>(kInputHeapLimit >> 20));
    std::abort();
  }
  // Each run frees what it made. libFuzzer runs an input again, and then
  // scans the whole heap for leaks, whenever a run leaves more blocks than it
  // freed; an input's report and image kept until the next one made that
  // happen for every input with a larger report than the one before it.
  form->MemoReport.Lines.Clear();
  form->ResetForFile();
  ImgData->Clear();
  return 0;
}
