#pragma once
// The words that only say "club" in the names of clubs ("FC", "Calcio", "Football Club", "SpVgg"),
// found in the public club lists rather than listed by hand.
#include "core/archives/importazione/elenco_club.h"

#include <QStringList>

#include <utility>

namespace vm::archivi {

// The words, as the lists of `club` write them (each spelling once, sorted), that the lists show
// to say only "club", in every country they hold:
//  - an abbreviation (a word with a capital after its first letter: "FC", "VfB") or a number that
//    a club's names leave out ("AC Milan" and "Milan", "1. FC Köln" and "FC Köln"), or that they
//    spell out ("AC Milan" and "Associazione Calcio Milan"), in two clubs or more;
//  - a word that spells out such an abbreviation ("Associazione", "Calcio"; connecting words of up
//    to three lower-case letters, the "de" of "Club de Fútbol" for "CF", may stand between its
//    letters), in three clubs or more, counting only the runs that hold no club's name (below);
//    and where it is of more than one list, or where the names of two clubs or more leave it out
//    as they stand ("Parma Calcio" and "Parma"), so that a word that one country's clubs are
//    also named by ("Desportivo de Chaves") is not taken; never a word by which the lists name a
//    club alone ("Sporting", "Racing", "Athletic", "Sociedad" are clubs' names);
//  - never a word by which a second team's name differs from its club's ("II", "B").
// A second team is no evidence of its own: its names repeat its club's. Words are compared with
// case and accents folded.
// `elenchi`: each list's name (its country) with its clubs, in the order of its file.
QStringList calcola_parole_di_club(const QList<std::pair<QString, QList<ClubElenco>>>& elenchi);

} // namespace vm::archivi
