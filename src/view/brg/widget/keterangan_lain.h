#pragma once

class BrgController;
class QWidget;

// "Keterangan Lain" of the goods form: the former code and name, "Kode" and
// "Nama", bound to the controller's texts.
QWidget *KeteranganLain(BrgController *controller);
