-- Demo archive: texts of the wait dialogs of the price command.

INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (71, 71020, 'Calcolo del prezzo');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (71, 71021, 'Ricalcolo e prezzo della macchina in corso...');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (71, 71020, 'Pricing');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (71, 71021, 'Recalculating and pricing the unit...');
