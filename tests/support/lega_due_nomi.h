#pragma once
// A new season's file that spells two clubs two ways each, as football.json's League One 2025-26
// does ("AFC" in two matches of AFC Wimbledon, "Leyton" in two of Leyton Orient), and Bolton
// Wanderers as "Bolton" once: six clubs, five match days of three matches, eight names.
#include <QString>
#include <QStringList>

#include <string>

// The file in football.json's layout for the season `stagione` ("2025/26"), a match day a month
// from August of `anno`, the season's first year.
inline std::string lega_due_nomi(const char* stagione = "2025/26", int anno = 2025) {
    // A round robin of six, with the spellings of each match day.
    const char* giornate[5][3][2] = {
        {{"AFC Wimbledon", "Wigan Athletic"}, {"Leyton Orient", "Reading"}, {"Stockport County", "Bolton Wanderers"}},
        {{"Wigan Athletic", "Bolton Wanderers"}, {"Reading", "Stockport County"}, {"AFC", "Leyton Orient"}},
        {{"Leyton", "Wigan Athletic"}, {"Stockport County", "AFC Wimbledon"}, {"Bolton Wanderers", "Reading"}},
        {{"Wigan Athletic", "Reading"}, {"AFC", "Bolton"}, {"Leyton Orient", "Stockport County"}},
        {{"Stockport County", "Wigan Athletic"}, {"Bolton Wanderers", "Leyton"}, {"Reading", "AFC Wimbledon"}},
    };
    QStringList partite;
    for (int g = 0; g < 5; ++g)
        for (int m = 0; m < 3; ++m)
            partite << QStringLiteral(R"({"round": "Matchday %1", "date": "%2-%3-10", "team1": "%4", "team2": "%5",)"
                                      R"( "score": {"ft": [%6, %7]}})")
                           .arg(g + 1)
                           .arg(anno)
                           .arg(8 + g, 2, 10, QChar('0'))
                           .arg(QString::fromLatin1(giornate[g][m][0]), QString::fromLatin1(giornate[g][m][1]))
                           .arg(m)
                           .arg((g + m) % 3);
    return (QStringLiteral(R"({"name": "English League One %1", "matches": [)").arg(QString::fromLatin1(stagione)) + '\n' +
            partite.join(QStringLiteral(",\n")) + "\n]}\n")
        .toStdString();
}
