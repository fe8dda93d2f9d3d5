-- Demo archive: the names of the inputs a steam humidifier's selection stands on besides its part
-- (the steam flow and the producer's brand, control and voltage; the compressed-air atomiser's
-- water flow; the high-pressure system's options), as the message of a selection
-- turned stale names the one that changed, in both languages (group 16, as the other result inputs).
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 245000, 'La portata di vapore', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 245000, 'The steam flow', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 245001, 'La marca del produttore', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 245001, 'The producer''s brand', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 245002, 'La regolazione del produttore', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 245002, 'The producer''s control', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 245003, 'La tensione del produttore', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 245003, 'The producer''s voltage', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 245004, 'La portata d''acqua', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 245004, 'The water flow', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 245005, 'Le opzioni del sistema ad alta pressione', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 245005, 'The options of the high-pressure system', '');
