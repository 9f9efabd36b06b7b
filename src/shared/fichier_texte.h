#pragma once

// Text files of the corpus code (corpus, transcriptions, recent list): Windows-1252 on disk, one value a
// line. Lines end at CR LF, a lone CR or a lone LF when read, and with CR LF when written.

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

namespace pavelin {

// Every byte has its character (the five unassigned ones become C1 controls), so encoding the text
// back gives the same bytes.
QString DecoderWindows1252(QByteArrayView octets);

// The lines of a text, without their ends; a last line without an end counts, a final end adds no line.
QList<QStringView> DecouperLignes(QStringView texte);

// A text file read whole, its lines being views into its text. Not copyable: the views would dangle.
class TexteLu {
public:
    explicit TexteLu(QString texte) : m_texte(std::move(texte)), m_lignes(DecouperLignes(m_texte)) {}
    TexteLu(TexteLu&&) = default;
    TexteLu& operator=(TexteLu&&) = default;
    TexteLu(const TexteLu&) = delete;
    TexteLu& operator=(const TexteLu&) = delete;

    const QList<QStringView>& Lignes() const { return m_lignes; }

private:
    QString m_texte;
    QList<QStringView> m_lignes;
};

// Reads a Windows-1252 text file; nothing when it cannot be opened or read.
std::optional<TexteLu> LireFichierTexte(const QString& chemin);

// Why a text file was left as it was; `message` is the French text for the user.
struct ResultatEcriture {
    enum Echec { Aucun, SautDeLigne, CaractereNonCodable, Ecriture };
    Echec echec = Aucun;
    QString message;

    bool Reussi() const { return echec == Aucun; }
};

// Writes the lines, each followed by CR LF, in Windows-1252, replacing the file only once the new content
// is complete. A line holding a line break, or a character Windows-1252 has not, is refused before
// anything is written.
[[nodiscard]] ResultatEcriture EcrireFichierTexte(const QString& chemin, const QStringList& lignes);

// Replaces a file's content through a temporary file in its folder renamed over it once complete; on
// failure the temporary file is removed and the old file is left as it was.
[[nodiscard]] bool RemplacerFichier(const QString& chemin, QByteArrayView contenu);

}  // namespace pavelin
