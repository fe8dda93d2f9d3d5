-- Demo archive: the messages of the production layout's edits (a panel place, a door, an end
-- wall's panels, the omega profiles, the module table, the layout's save), in both languages
-- (group 70, printed and production texts).

INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (70, 231000, 'La macchina non è pannellizzata: il pannello non è stato cambiato.', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (70, 231000, 'The unit is not panelised: the panel was not changed.', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (70, 231001, 'Il modulo %1 o la parete %2 non esiste: il pannello non è stato cambiato.', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (70, 231001, 'Module %1 or wall %2 does not exist: the panel was not changed.', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (70, 231002, 'Il pannello %1 della parete %2 del modulo %3 non esiste: nulla è stato cambiato.', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (70, 231002, 'Panel %1 of wall %2 of module %3 does not exist: nothing was changed.', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (70, 231003, 'Il posto è già senza pannello.', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (70, 231003, 'The place already has no panel.', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (70, 231004, 'Il posto ha già il suo pannello.', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (70, 231004, 'The place already has its panel.', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (70, 231005, 'Il posto è senza pannello: non può avere una porta.', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (70, 231005, 'The place has no panel: it cannot take a door.', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (70, 231006, 'Il modulo %1 o la parete di testa %2 non esiste: nulla è stato cambiato.', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (70, 231006, 'Module %1 or end wall %2 does not exist: nothing was changed.', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (70, 231007, 'La parete ha già i suoi pannelli.', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (70, 231007, 'The wall already has its panels.', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (70, 231008, 'Il modulo %1 o la parete %2 non esiste: gli omega non sono stati cambiati.', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (70, 231008, 'Module %1 or wall %2 does not exist: the omega profiles were not changed.', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (70, 231009, 'La macchina non è pannellizzata: l''esecutivo non è stato cambiato.', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (70, 231009, 'The unit is not panelised: the production layout was not changed.', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (70, 231010, 'La tabella delle sezioni non corrisponde più alla macchina: nulla è stato ricalcolato.', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (70, 231010, 'The section table no longer matches the unit: nothing was recalculated.', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (70, 231011, 'Nessun modulo scelto o la tabella delle sezioni non corrisponde più alla macchina: nulla è stato cambiato.', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (70, 231011, 'No module chosen, or the section table no longer matches the unit: nothing was changed.', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (70, 231012, 'L''omega %1 della parete %2 del modulo %3 non esiste: nulla è stato cambiato.', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (70, 231012, 'Omega %1 of wall %2 of module %3 does not exist: nothing was changed.', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (70, 231013, 'Il database delle offerte non ha potuto iniziare una transazione: nulla è stato salvato.', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (70, 231013, 'The offers database could not start a transaction: nothing was saved.', '');
