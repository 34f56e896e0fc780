#pragma once

namespace dravik {

// Registers the records that travel through queued signals under their full names, so that
// string-based connections and QVariant look-ups find them. Safe to call more than once.
void registerCoreMetaTypes();

}  // namespace dravik
