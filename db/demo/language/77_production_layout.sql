-- Demo archive: the question production mode asks when a production layout is stored with the
-- unit, in both languages (group 70, printed and production texts).

INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (70, 710120, 'Ci sono modifiche all''esecutivo salvate per questa macchina.
Caricare le modifiche?', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (70, 710120, 'Production changes are saved for this unit.
Load the changes?', '');
