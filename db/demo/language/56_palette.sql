-- Demo archive: the message of the main window when a section is asked for before the unit has
-- a size, in both languages (group 3, interface labels and messages).

INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (3, 56001, 'Scegliere prima la grandezza dell''unità: solo allora si possono aggiungere sezioni.', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (3, 56001, 'Choose the unit size first: only then can sections be added.', '');
