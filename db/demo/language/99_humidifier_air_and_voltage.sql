-- Demo archive: the outlet humidity a steam selection's lances stand on (the name its stale message
-- gives), the notice of a 230 V choice the single brand's model is not made for, and the reason a
-- mains-steam calculation finds no lances, in both languages (group 16, as the humidifier texts).
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 252000, 'L''umidità relativa in uscita', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 252000, 'The outlet relative humidity', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 252001, 'Il modello %1 non è costruito per 230 V: il produttore è quotato a 400 V.', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 252001, 'Model %1 is not made for 230 V: the producer is quoted at 400 V.', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 252002, 'Nessun distributore porta questa portata di vapore attraverso la sezione', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 252002, 'No distributor carries this steam flow across the section', '');
