-- Demo archive: texts of a failed save of an offer's unit.

INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 97120, 'Impossibile salvare l''offerta: l''archivio delle offerte non è scrivibile ora. L''offerta archiviata non è cambiata.');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 30000, 'Impossibile salvare la macchina: l''offerta archiviata non è cambiata.');

INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 97120, 'The offer could not be saved: the offers archive cannot be written now. The stored offer is unchanged.');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 30000, 'The unit could not be saved: the stored offer is unchanged.');
