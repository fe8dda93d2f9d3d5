-- Demo archive: texts of the panes, menus and lists that were written in one language only,
-- and of the start sheet's flow check.

INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (72, 195100, 'Proprietà');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (72, 195101, 'Valore');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (72, 195102, 'Sposta in cima');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (72, 195103, 'Sposta in fondo');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (72, 195104, 'PANNELLI');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (72, 195105, 'REMOTO');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (72, 195106, 'Annulla');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (72, 195107, 'Inserire una portata maggiore di zero.');

INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (72, 195100, 'Property');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (72, 195101, 'Value');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (72, 195102, 'Move on top');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (72, 195103, 'Move bottom');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (72, 195104, 'PANEL');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (72, 195105, 'REMOTE');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (72, 195106, 'Cancel');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (72, 195107, 'Enter an air flow greater than zero.');

-- The page number of a printed page ($p the page, $n the page count).
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 195110, 'Pagina $p/$n');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 195110, 'Page $p/$n');

-- Why a command of the frame is disabled (its status tip).
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (72, 195111, 'Salva: calcolare prima il prezzo dell''unità (F3)');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (72, 195112, 'Salva: chiudere prima i dati di produzione');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (72, 195113, 'L''offerta ha una sola unità: stampare l''unità');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (72, 195114, 'Salvare prima l''offerta');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (72, 195115, 'Calcolare prima il prezzo dell''unità (F3)');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (72, 195116, 'L''unità non ha ancora una distinta base');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (72, 195111, 'Save: price the unit first (F3)');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (72, 195112, 'Save: close the production data first');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (72, 195113, 'The offer has one unit only: print the unit');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (72, 195114, 'Save the offer first');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (72, 195115, 'Price the unit first (F3)');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (72, 195116, 'The unit has no bill of materials yet');

-- The answers of a question box.
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (72, 195117, 'Sì');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (72, 195118, 'No');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (72, 195117, 'Yes');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (72, 195118, 'No');

-- The electric-heater corrections of the Eurovent evaluation (price sheet, cost detail).
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (72, 195119, 'Correzione batteria elettrica di mandata');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (72, 195120, 'Correzione batteria elettrica di ripresa');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (72, 195119, 'Supply electric heater correction');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (72, 195120, 'Exhaust electric heater correction');

-- The program's information window and its toolbar button.
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (72, 195121, 'Informazioni su OVU');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (72, 195122, 'Informazioni su TESSORA - OVU');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (72, 195121, 'About OVU');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (72, 195122, 'About TESSORA - OVU');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (72, 195125, 'La lunghezza dell''unità è passata da %1 mm a %2 mm.');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (72, 195125, 'The unit''s length changed from %1 mm to %2 mm.');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (72, 195126, 'Accessori');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (72, 195126, 'Accessories');
