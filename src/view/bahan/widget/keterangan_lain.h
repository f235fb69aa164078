#pragma once

class BahanController;
class QWidget;

// "Keterangan Lain" of the material form: the former code and name, "Kode" and
// "Nama", bound to the controller's texts.
QWidget *KeteranganLain(BahanController *controller);
