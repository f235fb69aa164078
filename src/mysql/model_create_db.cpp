#include "mysql/model_create_db.h"
#include "mysql/koneksi_mysql.h"

namespace {
QString plain(const char *table, const char *columns)
{
    return QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (id int NOT NULL AUTO_INCREMENT PRIMARY KEY, %2)")
        .arg(QLatin1String(table), QLatin1String(columns));
}
} // namespace

const QStringList &model_create_db::statements()
{
    static const QStringList s = {
        QStringLiteral("CREATE TABLE IF NOT EXISTS brg_coba ("
                       "`NO_ID` int(11) NOT NULL AUTO_INCREMENT, "
                       "`KD_BRG` varchar(10) NOT NULL DEFAULT '', "
                       "`NA_BRG` varchar(100) NOT NULL DEFAULT '', "
                       "`SATUAN` varchar(30) NOT NULL DEFAULT '', "
                       "PRIMARY KEY (`NO_ID`))"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS stok_coba ("
                       "`NO_ID` int(11) NOT NULL AUTO_INCREMENT, "
                       "`NO_BUKTI` varchar(15) NOT NULL DEFAULT '', "
                       "`TGL` date NULL DEFAULT '2001-01-01', "
                       "`KD_BRG` varchar(10) NOT NULL DEFAULT '', "
                       "`NA_BRG` varchar(100) NOT NULL DEFAULT '', "
                       "`KET` varchar(30) NOT NULL DEFAULT '', "
                       "`QTY` decimal(12,2) NOT NULL DEFAULT 0, "
                       "PRIMARY KEY (`NO_ID`))"),
        plain("penjualan", "no_bukti varchar(255), no_sp varchar(255), tanggal varchar(255), "
                           "customer varchar(255), kode varchar(255), jatuh_tempo varchar(255), "
                           "qty double, total double, pajak double, diskon double, keterangan varchar(255)"),
        plain("detail_barang_penjualan", "no_bukti varchar(255), kd_brg varchar(255), na_brg varchar(255), "
                                         "satuan varchar(255), qty double, harga_so double, "
                                         "harga_jual double, sub_total double"),
        plain("order_penjualan", "no_bukti varchar(255), sales varchar(255), customer varchar(255), "
                                 "tanggal varchar(255), keterangan varchar(255), total_qty double, "
                                 "total_so double, status int"),
        plain("detail_barang_order_penjualan", "no_bukti varchar(255), kd_brg varchar(255), "
                                               "na_brg varchar(255), satuan varchar(255), qty double, "
                                               "harga_so double, sub_total double"),
        plain("pembelian", "no_bukti varchar(255), no_sp varchar(255), tanggal varchar(255), "
                           "supplier varchar(255), kode varchar(255), jatuh_tempo varchar(255), "
                           "qty double, total double, pajak double, keterangan varchar(255)"),
        plain("detail_barang_pembelian", "no_bukti varchar(255), kd_brg varchar(255), na_brg varchar(255), "
                                         "satuan varchar(255), qty double, harga_po double, "
                                         "harga_beli double, sub_total double"),
        plain("order_pembelian", "no_bukti varchar(255), sales varchar(255), supplier varchar(255), "
                                 "tanggal varchar(255), keterangan varchar(255), total_qty double, "
                                 "total_used double, total_po double, status int"),
        plain("detail_barang_order_pembelian", "no_bukti varchar(255), kd_brg varchar(255), "
                                               "na_brg varchar(255), satuan varchar(255), qty double, "
                                               "harga_po double, sub_total double"),
        plain("master_supplier", "nama varchar(255), alamat varchar(255), no_tlp varchar(255), "
                                 "keterangan varchar(255)"),
        plain("master_customer", "nama varchar(255), alamat varchar(255), no_tlp varchar(255), "
                                 "keterangan varchar(255)"),
        plain("master_sales", "nama varchar(255), alamat varchar(255), no_tlp varchar(255), "
                              "password varchar(255), keterangan varchar(255)"),
        plain("master_user", "nama varchar(255), alamat varchar(255), no_tlp varchar(255), "
                             "username varchar(255), password varchar(255), keterangan double, role int"),
        plain("master_barang", "kd_brg varchar(255), na_brg varchar(255), harga_beli double, "
                               "harga_jual double, satuan varchar(255), stok double"),
    };
    return s;
}

QCoro::Task<void> model_create_db::buat_tabel_jual_beli()
{
    koneksi_mysql conn;
    const auto job = [](QSqlDatabase &db) {
        for (const QString &sql : statements())
            koneksi_mysql::exec(db, sql);
    };
    co_await conn.koneksi(job);
}
