/*
 * Finds a block for a drawing: the drawing's own definition first, then the cached or newly read
 * library, whose graphics are cloned by a recursive walk that carries the accumulated placement
 * down. Failures are added to the problems list as text. A block can be returned with problems
 * added, since graphics that cannot be copied are skipped and the rest is kept.
 */
#include "platform/cad/CadBlockLibrary.h"

#include "platform/cad/DxfReader.h"

#include <QFileInfo>

namespace {

constexpr int kMaxNesting = 16;   // deeper references are taken for a cycle

} // namespace

const CadDrawing* CadBlockLibrary::Library(const QString& path, QString& error)
{
    // The absolute path lets relative and full spellings of a file share one entry. A failed read
    // is not stored, so the next call tries again.
    const QString key = QFileInfo(path).absoluteFilePath();
    if (const auto it = m_libraries.constFind(key); it != m_libraries.constEnd())
        return it->get();
    std::shared_ptr<CadDrawing> read = DxfReader::Read(path, error);
    if (!read)
        return nullptr;
    m_libraries.insert(key, read);
    return read.get();
}

const CadBlock* CadBlockLibrary::ImportBlock(CadDrawing& target, const QString& libraryPath, const QString& name,
                                             QStringList& problems)
{
    if (target.BlockCount() > 0) {
        if (const CadBlock* own = target.Block(name))
            return own;
    }
    QString error;
    const CadDrawing* library = Library(libraryPath, error);
    if (!library) {
        problems << error;
        return nullptr;
    }
    const CadBlock* source = library->Block(name);
    if (!source) {
        problems << QStringLiteral("Blocco %1 non trovato nel file %2").arg(name, libraryPath);
        return nullptr;
    }
    std::vector<std::unique_ptr<CadEntity>> copies;
    for (const auto& e : source->entities)
        CopyFlat(*library, *e, QTransform(), 0, target, copies, problems, libraryPath, name);
    // Stored under the library's spelling of the name, which may differ from `name` in case.
    return &target.AddBlock(source->name, source->base, std::move(copies));
}

void CadBlockLibrary::CopyFlat(const CadDrawing& library, const CadEntity& entity, const QTransform& map, int depth,
                               const CadDrawing& target, std::vector<std::unique_ptr<CadEntity>>& out,
                               QStringList& problems, const QString& path, const QString& block) const
{
    if (entity.Kind() == CadEntityKind::Insert) {
        const CadBlock* nested = library.Block(entity.BlockName());
        // Depth starts at 0, so sixteen levels of references are opened; a missing block and a
        // seventeenth level give the same message.
        if (!nested || depth >= kMaxNesting) {
            problems << QStringLiteral("Blocco %1 del blocco %2 (file %3) non trovato").arg(entity.BlockName(), block, path);
            return;
        }
        // The nested placement applies first, then the outer one; swapping the factors would
        // misplace the parts.
        const QTransform inner = CadDrawing::InsertMap(entity, *nested) * map;
        for (const auto& part : nested->entities)
            CopyFlat(library, *part, inner, depth + 1, target, out, problems, path, block);
        return;
    }
    if (!target.Layer(entity.Layer())) {
        problems << QStringLiteral("Layer %1 non esiste nel disegno (blocco %2, file %3)").arg(entity.Layer(), block, path);
        return;
    }
    auto copy = entity.Clone();
    if (!map.isIdentity())
        copy->Transform(map);
    out.push_back(std::move(copy));
}
