/*
 * Builds the schedule's rows of the shared caller tables. Under the tag "scadenzario", the editor
 * frmScadenzario receives nine fields of a fleet card, each copied into the text box of the same
 * role.
 */
#include "schedule/ChiamantiScadenzario.h"

#include "common/AutomezzoRecord.h"
#include "schedule/FormeScadenzario.h"

RigheChiamanti ChiamantiScadenzario() {
  using A = AutomezzoFields;
  const Caller scadenzario{"scadenzario", "frmScadenzario",
                           []() -> QWidget * { return formeScadenzario().frmScadenzario.form(); }};
  RigheChiamanti righe;
  // Each pair names a text box of the editor and the fleet field written into it.
  righe.flotta = {{scadenzario,
                   {{"txtVeicolo", {A::Veicolo}},
                    {"txtMarca", {A::Marca}},
                    {"txtModello", {A::Modello}},
                    {"txtColore", {A::Colore}},
                    {"txtAlimentazione", {A::Alimentazione}},
                    {"txtTarga", {A::Targa}},
                    {"txtConducente", {A::Conducente}},
                    {"txtCodFisc", {A::CodFisc}},
                    {"txtRecapito", {A::Recapito}}}}};
  return righe;
}
