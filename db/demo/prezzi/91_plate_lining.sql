-- Demo price of the plate's acoustic chamber lining (accessory 229 of the demo catalogue); not the
-- price list of any manufacturer.
INSERT INTO PREZZI (IDPREZZO, CODINTERNO, DESCRIZIONE, PREZZO, UM, PESO, VAL1, VAL2, CODARTICOLO, TIPODISTINTA, FORNITORE, TESTOEXTRA, IDSOTTOGRUPPO) VALUES (91003, 'DEMO-RIVESTACUST', 'Rivestimento acustico camera recuperatore (demo)', 260, 'N', 6.0, 0, 0, 'DEMO-RIVESTACUST', 0, '', '', 0);
