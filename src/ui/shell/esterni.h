#pragma once
// Pages and programs the main program hands over to others: a web page in the user's browser, a
// program of the program folder (the companion, the help, the updater). When nothing can be
// handed over the user is told why, instead of the click doing nothing.
#include <QString>
#include <QUrl>
#include <functional>

namespace vm::ui::shell {

// Opens the page of the site named by the setting `sito` (velmar.ini), at `pagina` ("/" when
// empty). A missing address or no browser to show the page is said in a message; false then.
bool apri_pagina(const QString& sito, const QString& pagina = {});
bool apri_indirizzo(const QUrl& url);

// Starts the program `nome` of the program folder; a missing program, or one that does not
// start, is said in a message; false then.
bool avvia_esterno(const QString& nome);

// What hands a page to the browser: QDesktopServices::openUrl unless set (tests set it; an empty
// function restores it). False when nothing could show the page.
using ApriPagina = std::function<bool(const QUrl&)>;
void imposta_apertura_pagine(ApriPagina apri);

} // namespace vm::ui::shell
