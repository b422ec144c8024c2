#pragma once
// The downloads' network layer, a part of its own (parti/libvelmar_rete.so beside the programs): it
// alone links Qt Network and the libraries that come with it, so that a start loads none of them;
// the first download loads it (ui/common/scaricamento.h is what the windows call).
#include "ui/common/scaricamento.h"

#include <functional>

namespace vm::ui {

// A reply goes out as the QObject it is: its type is the layer's alone.
struct OperazioniRete {
    QObject* (*scarica)(const RichiestaHttp& richiesta, std::function<void(RispostaHttp)> fatto);
    void (*annulla)(QObject* risposta);
    void (*chiudi)(QObject* risposta, bool muta);
    bool (*finita)(const QObject* risposta);
    int (*aperte)();
};

// The part's name and its function that gives the operations (core/programma/parte_caricata.h).
inline constexpr const char* parte_rete = "velmar_rete";
inline constexpr const char* simbolo_operazioni_rete = "velmar_operazioni_rete";

} // namespace vm::ui
