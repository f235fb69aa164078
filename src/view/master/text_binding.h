#pragma once
class QLineEdit;
class TextField;

// Binds a line edit to a controller text both ways: typing sets the text,
// a new text from the controller shows in the field (never rewritten while
// it already reads the same, so the cursor stays where it is).
void bindText(QLineEdit *edit, TextField *field);
