/*
 * Shows the fleet cards for sale as a follow-up list.
 */
#include "registries/TfrmDisponibili.h"

#include "common/AutomezzoRecord.h"
#include "engines/FollowUpList.h"
#include "registries/FormeAnagrafiche.h"

namespace {
using A = AutomezzoFields;

FollowUpList Lista() {
  // Each row joins Marca and Modello, then Targa, Conducente and Recapito at widths 30, 12, 25 and
  // 15, and ends with Note unsized.
  return {" Riepilogo automezzi in vendita",
          ArchiveType::Of<TAutomezzo>(ArchivioFlotta),
          {{A::Marca, A::Modello, 30}, "  Targa: ", {A::Targa, 12}, "  ", {A::Conducente, 25}, "  Tel. ",
           {A::Recapito, 15}, "  ", A::Note},
          A::Disponibile,
          "Riepilogo automezzi in vendita",
          []() -> QWidget * { return formeAnagrafiche().frmFlotta.form(); }};
}
}  // namespace

TfrmDisponibili::TfrmDisponibili(QWidget *owner) : ListDialog(FollowUpConfig(Lista()), owner) {}
