#pragma once
#include "view/master/master_form_screen.h"

// The tab pages the kinds share.
namespace master_tabs {
// customers and suppliers: code and name, address and contact, tax
MasterTab partyGeneral(const QString &word, const QString &codeKey, const QString &nameKey);
// materials ("Bahan") and goods ("Barang"): the general tab and the other
// tab, which their KeteranganUmum and KeteranganLain build
MasterTab itemGeneral(const QString &word, const QString &codeKey, const QString &nameKey);
MasterTab itemOther(const QString &word, const QString &oldCodeKey, const QString &oldNameKey);
} // namespace master_tabs
