/*
 * Gives a header field its alice-blue face and sky-blue border through one style sheet, turning
 * yellow under focus.
 */
#include "ui/SfondoCampo.h"

#include <QLineEdit>

void EvidenziaSfondo(QLineEdit *field) {
  using namespace SfondoCampo;
  field->setStyleSheet(QStringLiteral("QLineEdit { background-color: %1; border: 1px solid %2; }"
                                      "QLineEdit:focus { background-color: %3; }")
                           .arg(kNormale.name(), kBordo.name(), kAttivo.name()));
}
