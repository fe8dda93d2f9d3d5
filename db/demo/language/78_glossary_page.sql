-- Demo archive: texts of the glossary page of the price sheet.

INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (68, 168060, 'Glossario');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (68, 168061, 'Aggiungi da glossario...');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (68, 168062, 'Descrizione');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (68, 168063, 'Quantità');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (68, 168064, 'Prezzo unitario');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (68, 168068, 'Importo');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (68, 168066, 'Totale voci di glossario: %1');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (68, 168067, 'La quantità deve essere un numero intero da 0 a %1.');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (68, 168060, 'Glossary');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (68, 168061, 'Add from glossary...');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (68, 168062, 'Description');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (68, 168063, 'Quantity');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (68, 168064, 'Unit price');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (68, 168068, 'Amount');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (68, 168066, 'Glossary items total: %1');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (68, 168067, 'The quantity must be a whole number from 0 to %1.');
