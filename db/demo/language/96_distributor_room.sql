-- Demo texts: the option that keeps room on the production plan for a steam humidifier's distributor.
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (54, 224000, 'Disegno di produzione: spazio per il distributore di vapore in pianta', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (54, 224000, 'Production drawing: room for the steam distributor in the plan', '');
