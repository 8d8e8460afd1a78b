#pragma once

#include "CatalogueOptions.h"
#include "printing/PdfFile.h"

#include <QCoroTask>

#include <chrono>
#include <functional>

// Tells how far a catalogue has come ("Descargando fotos: 3 de 40").
using CatalogueProgress = std::function<void(const QString &step)>;

// The decoded images of catalogueImagePaths, each at about the size it is drawn. Local files
// are read at once; addresses beginning with "http" are downloaded, at most six at a time,
// each ended by the time limit. What fails to load is left out.
QCoro::Task<QHash<QString, QImage>> loadCatalogueImages(
    QList<Product> products, CatalogueProgress progress = {},
    std::chrono::milliseconds timeLimit = std::chrono::seconds(15));

// The catalogue of the filtered products as a PDF, yielding to the event loop between its
// steps; named by catalogueFileName.
QCoro::Task<PdfFile> buildCatalogueDocument(
    CatalogueOptions options, QList<Product> products, CatalogueProgress progress = {},
    std::chrono::milliseconds timeLimit = std::chrono::seconds(15));
