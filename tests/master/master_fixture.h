#pragma once
#include "controller/account_controller.h"
#include "controller/bahan_controller.h"
#include "controller/brg_controller.h"
#include "controller/customer_controller.h"
#include "controller/supplier_controller.h"
#include "controller/thutbahan_controller.h"
#include "controller/tpiu_controller.h"
#include "core/registry.h"
#include "support/fake_server.h"
#include "support/test_env.h"

#include <QJsonArray>
#include <algorithm>
#include <memory>

// The five master kinds as the tests see them: names and texts written out
// here, not taken from the code under test.
struct KindCase
{
    QString name;
    QString search, all, page, count, insert, update, remove;
    QStringList keys; // insert order
    QString emptyCode, emptyName, added, edited;
    std::function<MasterDataController *()> controller;
    // a flat numbered record's register: opens unpaged, pages of 50, each page numbered from 1
    bool numbered = false;
    int limit() const { return numbered ? 50 : 10; }
};

inline QStringList partyKeys(const QString &code, const QString &name)
{
    return QStringList{code, name} + QStringList{"ALAMAT", "KOTA", "TELPON1", "HP", "FAX", "KONTAK", "EMAIL",
                                                 "BANK", "BANK_NAMA", "BANK_REK", "BANK_CAB", "BANK_KOTA", "PKP",
                                                 "NPWP", "BARANG", "DISKON", "HARGA", "AKT"};
}

inline const QList<KindCase> &kinds()
{
    static const QList<KindCase> k{
        {"account", "cariacc", "tampilacc", "accpaginate", "countaccpaginate", "tambahacc", "ubahacc", "hapusacc",
         {"ACNO", "NAMA", "NAMA_KEL", "NM_GRUP"}, "Silahkan isi acno !", "Silahkan isi nama !",
         "Berhasil menambah account !", "Berhasil Mengedit Account !", [] { return ctrl<AccountController>(); }},
        {"customer", "caricus", "tampilcus", "cuspaginate", "countcuspaginate", "tambahcus", "ubahcus", "hapuscus",
         partyKeys("KODEC", "NAMAC"), "Silahkan isi kode customer !", "Silahkan isi nama customer !",
         "Berhasil menambah customer !", "Berhasil Mengedit Customer !", [] { return ctrl<CustomerController>(); }},
        {"supplier", "carisup", "tampilsup", "suppaginate", "countsuppaginate", "tambahsup", "ubahsup", "hapussup",
         partyKeys("KODES", "NAMAS"), "Silahkan isi kode supplier !", "Silahkan isi nama supplier !",
         "Berhasil menambah supplier !", "Berhasil Mengedit Supplier !", [] { return ctrl<SupplierController>(); }},
        {"bahan", "caribahan", "tampilbahan", "bahanpaginate", "countbahanpaginate", "tambahbahan", "ubahbahan",
         "hapusbahan", {"KD_BHN", "NA_BHN", "JENIS", "SATUAN", "TYPE", "KODEV", "KD_BHNLM", "NA_BHNLM", "KODE", "NAMA"},
         "Silahkan isi kode bahan !", "Silahkan isi nama bahan !", "Berhasil menambah bahan !",
         "Berhasil Mengedit Bahan !", [] { return ctrl<BahanController>(); }},
        {"brg", "caribrg", "tampilbrg", "brgpaginate", "countbrgpaginate", "tambahbrg", "ubahbrg", "hapusbrg",
         {"KD_BRG", "NA_BRG", "JENIS", "SATUAN", "TYPE", "KODEV", "KD_BRGLM", "NA_BRGLM", "KODE", "NAMA"},
         "Silahkan isi kode barang !", "Silahkan isi nama barang !", "Berhasil menambah barang !",
         "Berhasil update barang !", [] { return ctrl<BrgController>(); }},
    };
    return k;
}

// the paged registers the mechanism also serves: the master kinds and the
// payable and receivable transactions
inline const QList<KindCase> &pagedKinds()
{
    static const QList<KindCase> k = [] {
        QList<KindCase> all = kinds();
        QList<KindCase> transactions{
            {"thutbahan",
             "tampil_thut_bahan",
             "cari_thut_bahan",
             "thut_paginate_bahan",
             "count_thutpaginate_bahan",
             "tambah_thut_bahan",
             "ubah_thut_bahan",
             "hapus_thut_bahan",
             {"NO_BUKTI", "TGL", "NO_BELI", "KODES", "NAMAS", "TOTAL", "NOTES", "FLAG", "PER", "USRNM"},
             "No. bukti wajib di isi !",
             "Silahkan isi nama supplier !",
             "Berhasil menambah transaksi hutang bahan !",
             "Berhasil Mengedit Transaksi Hutang Bahan !",
             [] { return ctrl<ThutbahanController>(); }},
            {"tpiu",
             "tampil_tpiu",
             "cari_tpiu",
             "tpiu_paginate",
             "count_tpiupaginate",
             "tambah_tpiu",
             "ubah_tpiu",
             "hapus_tpiu",
             {"NO_BUKTI", "TGL", "NO_JUAL", "KODEC", "NAMAC", "TOTAL", "NOTES", "FLAG", "PER", "USRNM"},
             "No. bukti wajib di isi !",
             "Silahkan isi nama customer !",
             "Berhasil menambah transaksi piutang !",
             "Berhasil Mengedit Transaksi Piutang !",
             [] { return ctrl<TpiuController>(); }}};
        for (KindCase &t : transactions) {
            t.numbered = true;
            all.append(t);
        }
        return all;
    }();
    return k;
}

inline const KindCase &kind(const QString &name)
{
    for (const KindCase &k : pagedKinds())
        if (k.name == name)
            return k;
    qFatal("unknown kind");
}

// A table the fake server pages, counts and searches like the real one:
// cari matches the code or the name (case-insensitive substring).
struct FakeTable
{
    Rows rows;
    const KindCase *kind = nullptr;

    static Rows make(const KindCase &k, int n, int firstId = 1)
    {
        Rows out;
        for (int i = 0; i < n; ++i) {
            Row r{{"NO_ID", firstId + i}};
            for (const QString &key : k.keys)
                r.insert(key, QStringLiteral("%1-%2").arg(key.toLower()).arg(firstId + i, 3, 10, QLatin1Char('0')));
            out.append(r);
        }
        return out;
    }

    Rows matching(const QString &cari) const
    {
        Rows out;
        for (const Row &r : rows)
            if (cari.isEmpty() || rowText(r, kind->keys[0]).contains(cari, Qt::CaseInsensitive)
                || rowText(r, kind->keys[1]).contains(cari, Qt::CaseInsensitive))
                out.append(r);
        return out;
    }

    void install(FakeServer &s, const KindCase &k)
    {
        kind = &k;
        s.on(k.page, [this](const FakeServer::Request &r) {
            const Rows m = matching(r.value("cari"));
            const int off = r.value("offset").toInt();
            const int lim = r.value("limit").toInt();
            return FakeServer::Answer::rows(off < 0 ? Rows() : m.mid(off, lim));
        });
        s.on(k.count, [this](const FakeServer::Request &r) {
            return FakeServer::Answer::count(int(matching(r.value("cari")).size()));
        });
        s.on(k.search, [this](const FakeServer::Request &r) { return FakeServer::Answer::rows(matching(r.value("cari"))); });
        s.on(k.all, [this](const FakeServer::Request &) { return FakeServer::Answer::rows(rows); });
        s.on(k.remove, [this](const FakeServer::Request &r) {
            const int id = r.value("NO_ID").toInt();
            rows.removeIf([id](const Row &row) { return row.value("NO_ID").toInt() == id; });
            return FakeServer::Answer::withStatus(200);
        });
    }
};

// true once no master controller waits for a reply any more (reloads started
// without waiting included)
inline bool settled(int timeoutMs = 5000)
{
    return QTest::qWaitFor(
        [] {
            return std::ranges::all_of(
                pagedKinds(), [](const KindCase &k) { return k.controller()->requestsInFlight() == 0; });
        },
        timeoutMs);
}

// every offset a page request of this kind carried
inline QList<int> sentOffsets(const FakeServer &s, const KindCase &k)
{
    QList<int> out;
    for (const auto &r : s.requests(k.page))
        out << r.value("offset").toInt();
    return out;
}
