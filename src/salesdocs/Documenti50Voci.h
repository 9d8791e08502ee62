#pragma once
// What the two 50-line families (sales quotes and transport documents) write alike in
// their tables: the header's seller and customer rows, the common required fields, the
// seller keys, the openers of the header's buttons, the logo and the help, and the hints
// that read the same. Each family adds its own rows around them.
#include "engines/CallerTags.h"
#include "engines/LineDocumentEditor.h"
#include "ui/Services.h"

namespace Documenti50Voci {
using Famiglia = FamigliaDocumento;

// txtNumero (captioned `numero`), the date, the seller and the nine customer fields.
std::vector<Famiglia::CampoTestata> Testata(const char *numero);
// The delivery, payment and carrier rows that both families hold in the same slots, from
// Luogo (captioned `luogo`) to Vettore.
std::vector<Famiglia::CampoTestata> Consegna(const char *luogo);
// The family's number, date and seller messages, then the customer's names, the family's
// own required header field, and the three fields of line 1.
std::vector<Famiglia::Obbligatorio> Obbligatori(const char *numero, const char *data, const char *venditore,
                                                Famiglia::Obbligatorio proprio);
std::vector<Famiglia::ChiaveVenditore> Venditore();
// The customer finder with `tagCliente`, the date picker with `tagData`, the tax-code
// check, the logo and the help page of the sales documents.
std::vector<Famiglia::Apertura> Aperture(const char *tagCliente, const char *tagData);
std::vector<Famiglia::Suggerimento> Suggerimenti();

// The rows of every part, in order.
template <class Row>
std::vector<Row> Unisci(std::initializer_list<std::vector<Row>> parti) {
  std::vector<Row> righe;
  for (const std::vector<Row> &parte : parti) righe.insert(righe.end(), parte.begin(), parte.end());
  return righe;
}
}  // namespace Documenti50Voci

// Openers of the family tables: a dialog for one use with the editor as owner, without a
// tag or with the tag in its lblMemory.
template <class Dialog>
void ApriPerUso(LineDocumentEditor &editor, const QString &) {
  Dialog dialog(&editor);
  showModal(dialog);
}
template <class Dialog>
void ApriConTag(LineDocumentEditor &editor, const QString &tag) {
  OpenWithTag<Dialog>(&editor, tag);
}
