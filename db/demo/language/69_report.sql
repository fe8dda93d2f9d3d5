-- Demo archive: texts of the report output (print preview, PDF, RTF, .xlsx and text files of
-- the price detail) and the manufacturer's contact lines of the page footer. The contact
-- lines are demo data of a manufacturer that does not exist.

INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 169001, 'Anteprima di stampa');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 169002, 'Esporta');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 169003, 'PDF');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 169004, 'RTF');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 169005, 'Excel (.xlsx)');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 169006, 'Testo');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 169010, 'Impossibile aprire il modello di stampa %1');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 169011, 'Impossibile scrivere il file %1');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 169012, 'Il file %1 esiste già. Sostituirlo?');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 169013, 'File scritto: %1');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 169014, 'Il nome del file ricavato dall''offerta non è valido.');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 169020, 'Tessora Demo S.p.A. (dati dimostrativi) - 00000 Esempio');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 169021, 'Tel. +39 000 0000000 - Fax +39 000 0000001');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 169022, 'demo@example.invalid - www.example.invalid');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 169030, 'Riferimento');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 169031, 'Offerta N°');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 169032, 'Prezzo');

INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 169001, 'Print preview');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 169002, 'Export');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 169003, 'PDF');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 169004, 'RTF');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 169005, 'Excel (.xlsx)');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 169006, 'Text');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 169010, 'Unable to open the report template %1');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 169011, 'Unable to write the file %1');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 169012, 'The file %1 already exists. Replace it?');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 169013, 'File written: %1');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 169014, 'The file name made from the offer is not valid.');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 169020, 'Tessora Demo S.p.A. (demo data) - 00000 Esempio');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 169021, 'Tel. +39 000 0000000 - Fax +39 000 0000001');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 169022, 'demo@example.invalid - www.example.invalid');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 169030, 'Reference');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 169031, 'Offer No.');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 169032, 'Price');
