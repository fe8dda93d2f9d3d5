#pragma once
// Block definitions taken from block library drawings (DXF files of this project): a drawing
// that already defines the block keeps its own definition; otherwise the library is read
// (once per run and path) and the block's graphics are copied into the drawing. Block
// references nested in a library block are broken up on the way, so that the copy holds
// plain graphics only; graphics on a layer the drawing lacks are left out and named in the
// problems. The library drawings are never changed. UI thread only.
#include "platform/cad/CadDrawing.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>

class CadBlockLibrary
{
public:
    // The definition of `name` in `target`, copied from `libraryPath` when needed; null when the
    // library cannot be read or lacks the block (the reason added to `problems`).
    const CadBlock* ImportBlock(CadDrawing& target, const QString& libraryPath, const QString& name, QStringList& problems);
    // The library drawing of `path`, read on first use; null (with `error`) when unreadable.
    const CadDrawing* Library(const QString& path, QString& error);

private:
    void CopyFlat(const CadDrawing& library, const CadEntity& entity, const QTransform& map, int depth,
                  const CadDrawing& target, std::vector<std::unique_ptr<CadEntity>>& out, QStringList& problems,
                  const QString& path, const QString& block) const;

    QHash<QString, std::shared_ptr<CadDrawing>> m_libraries;   // by absolute path
};
