#pragma once

#include <QString>
#include <QStringView>
#include <optional>
#include <vector>

namespace pavelin {

// A text whose line ends are CR LF or a lone CR (the host's convention), with line feeds in their place,
// for drawing and measuring.
QString AvecSautsDeLigne(QString texte);

// The decimal texts of whole numbers, each made once and then shared by every element given it: the tables
// of a large corpus tag hundreds of thousands of elements with a few thousand numbers, and a text made for
// each would cost an allocation and its memory for each.
class TextesDesNombres {
public:
    // As QString::number gives it.
    QString Texte(int nombre);

private:
    std::vector<QString> m_textes;  // by number, from 0; empty where not made yet
};

// A theme code as the extracts give it (at most three characters) turned into a number, which is quicker to
// compare and look up than its text: 2 bits of length and 16 of each character. Nothing for a longer text.
std::optional<quint64> CleDeCodeCourt(QStringView code);

}  // namespace pavelin
