-- Demo archive: messages of the sizing wizard's input checks, in both languages (group 3,
-- interface labels and messages).

INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (3, 264030, 'La portata d''aria non può essere negativa.', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (3, 264031, 'L''umidità relativa deve essere compresa tra 0 e 100 %.', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (3, 264032, 'Altitudine fuori dai limiti ammessi (da -500 a 6000 m).', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (3, 264033, 'La velocità massima di attraversamento deve essere maggiore di 0 m/s.', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (3, 264034, 'La temperatura a bulbo umido estiva non può superare quella a bulbo secco.', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (3, 264030, 'The air flow must not be negative.', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (3, 264031, 'The relative humidity must lie between 0 and 100 %.', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (3, 264032, 'Altitude outside the allowed range (-500 to 6000 m).', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (3, 264033, 'The maximum face velocity must be above 0 m/s.', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (3, 264034, 'The summer wet-bulb temperature must not exceed the dry-bulb temperature.', '');
