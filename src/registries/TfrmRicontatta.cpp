#include "registries/TfrmRicontatta.h"

#include "app/Forms.h"
#include "common/ClienteRecord.h"
#include "engines/FollowUpList.h"

namespace {
using C = ClienteFields;

FollowUpList Lista() {
  return {" Riepilogo clienti da ricontattare",
          ArchiveType::Of<TCliente>(ArchivioClienti),
          {{C::Cognome, C::Nome, 30}, "  Tel. ", {C::Recapito, 16}, "  ", {C::Marca, 20}, "  Targa: ",
           {C::Targa, 10}, "  ", C::Questioni},
          C::Ricontatta,
          "Riepilogo clienti da ricontattare",
          []() -> QWidget * { return forms().frmClienti.form(); }};
}
}  // namespace

TfrmRicontatta::TfrmRicontatta(QWidget *owner) : ListDialog(FollowUpConfig(Lista()), owner) {}
