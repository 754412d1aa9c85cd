/*
 * Hands out the installed clipboard, or one in-memory fallback created on first use.
 */
#include "ui/e_clipboard.h"

namespace {
tClipboard* gInstalled = nullptr;
}  // namespace

tClipboard& Clipboard() {
  static tMemoryClipboard headless;
  return gInstalled != nullptr ? *gInstalled : headless;
}

void InstallClipboard(tClipboard* aClipboard) { gInstalled = aClipboard; }
