-- Demo archive: why the compressed-air heads or the high-pressure system could not be sized, the
-- reason a humidifier section then shows (also once its unit is reopened), in both languages
-- (group 16, as the humidifier texts).
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 258000, 'Inserire la portata d''acqua per dimensionare le teste atomizzatrici', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 258000, 'Enter the water flow to size the atomising heads', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 258001, 'La portata d''acqua di %1 l/h supera il sistema ad aria compressa più grande (%2 l/h)', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 258001, 'The water flow of %1 l/h is beyond the largest compressed-air system (%2 l/h)', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 258002, 'Nessuna testa atomizzatrice del catalogo è adatta a una parte alta %1 mm', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 258002, 'No atomising head of the catalogue fits a part %1 mm high', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 258003, 'Le teste atomizzatrici del catalogo non si possono leggere: %1', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 258003, 'The catalogue''s atomising heads cannot be read: %1', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 258004, 'La testa atomizzatrice %1 non ha portata nel catalogo', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 258004, 'The atomising head %1 has no flow in the catalogue', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 258005, 'Il sistema ad alta pressione si dimensiona sugli stati dell''aria della sezione nella sua unità: calcolare prima lo stato di uscita', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 258005, 'The high-pressure system is sized on the section''s air states in its unit: calculate the outlet state first', '');
