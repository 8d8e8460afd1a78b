#pragma once

#include <QJsonObject>

#include <QCoroTask>

class MeliActions;
class QWidget;

// "Etiqueta" of a shipment: the label of its "meli_shipment_id" (nothing happens without one
// above 0). A PNG opens in the dialog "Etiqueta de envío" over the parent; any other label is
// read as a PDF and printed through PrintSink on A4 pages with 2 cm margins. Completes when the
// dialog is closed or the document handed over. Raises MessageError with the bridge's error,
// or "No se pudo obtener la etiqueta" (also for a label that is neither PNG nor PDF).
QCoro::Task<> printShipmentLabel(QWidget *parent, MeliActions &actions, QJsonObject shipment);
