// The IPTC-IIM dataset table (rows keyed by record and dataset number).
#pragma once
#include "core/e_tags.h"

const tTagTable& IptcDatasetTable();
