#pragma once
// The tyre deposit record of Pneumatici_in_Deposito.pro: one tyre stored for a customer
// or mounted on the customer's vehicle, with the next job on it; 38 fields, 3009 bytes.
// The notice days are a number: a save never cuts them.
#include "common/Archive.h"

inline constexpr char ArchivioPneumatici[] = "Pneumatici_in_Deposito.pro";

struct PneumaticoFields {
  enum Campo {
    Marca, Modello, Stagionalita, Consumo, Aderenza, Rumore, Onde, Posizione, Misure, Battistrada,
    Cerchio, Ubicazione, DOT, Sezione, Serie, Carico, Velocita, DataSca, Preavviso, TipoInt,
    TipoVeicolo, MarcaVeicolo, Telaio, Immatricolazione, Alimentazione, Targa, Proprietario, CodFisc,
    Recapito, Note, Effettuata, Deposito, File01, File02, File03, Desc01, Desc02, Desc03, NumeroCampi
  };
  static constexpr int Size = 3009;
  static constexpr RecordLayout<NumeroCampi> Layout{{
      {Marca, 50},         {Modello, 50},       {Stagionalita, 50},     {Consumo, 12},
      {Aderenza, 12},      {Rumore, 12},        {Onde, 12},             {Posizione, 50},
      {Misure, 50},        {Battistrada, 50},   {Cerchio, 50},          {Ubicazione, 120},
      {DOT, 50},           {Sezione, 50},       {Serie, 50},            {Carico, 50},
      {Velocita, 50},      {DataSca, 10},       {Preavviso, 3, FieldKind::Numero}, {TipoInt, 50},
      {TipoVeicolo, 50},   {MarcaVeicolo, 50},  {Telaio, 50},           {Immatricolazione, 30},
      {Alimentazione, 50}, {Targa, 30},         {Proprietario, 50},     {CodFisc, 16},
      {Recapito, 50},      {Note, 250},         {Effettuata, 2},        {Deposito, 12},
      {File01, 250},       {File02, 250},       {File03, 250},          {Desc01, 250},
      {Desc02, 250},       {Desc03, 250},
  }};
};

using TPneumaticoDeposito = Record<PneumaticoFields>;
