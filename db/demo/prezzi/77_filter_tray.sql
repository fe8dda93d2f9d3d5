-- Demo data: the drip tray under a filter section of an outdoor unit, priced by its area.
INSERT INTO PREZZI (IDPREZZO, CODINTERNO, DESCRIZIONE, PREZZO, UM, PESO, VAL1, VAL2, CODARTICOLO, TIPODISTINTA, FORNITORE, TESTOEXTRA, IDSOTTOGRUPPO) VALUES (77001, 'BACINELLAFILTRI', 'Bacinella sezione filtri (m2)', 85, 'M2', 0, 0, 0, 'BACINELLAFILTRI', 0, '', '', 0);
